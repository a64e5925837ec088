/*
 * Closes a recordset that is open and throws the ObjectClosed error for one that is not.
 */
#include "data/Selection.h"

#include "platform/Recordset.h"
#include "platform/RuntimeError.h"

namespace data {

void closeSelection(platform::Recordset& selection)
{
    if (!selection.isOpen())
        throw platform::RuntimeError(platform::err::ObjectClosed);
    selection.Close();
}

} // namespace data
