#include "data/Selection.h"

#include "platform/Recordset.h"
#include "platform/RuntimeError.h"

namespace {
constexpr int objectClosed = 3704;
}

void closeSelection(platform::Recordset& selection)
{
    if (!selection.isOpen())
        throw platform::RuntimeError(objectClosed,
                                     QStringLiteral("Operation is not allowed when the object is closed."));
    selection.Close();
}
