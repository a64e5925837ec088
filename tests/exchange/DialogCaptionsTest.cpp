#include "ExchangeFixture.h"

#include "exchange/frmEXPIMP.h"
#include "exchange/frmEXPINF.h"
#include "support/CaptionFit.h"
#include "support/CaseName.h"

#include <QDialog>
#include <functional>
#include <memory>
#include <string>

namespace {

struct DialogCase {
    std::string name;
    int16_t sprache;
    std::function<std::unique_ptr<QDialog>()> open;
};

void PrintTo(const DialogCase& c, std::ostream* out) { *out << c.name; }

// The dialog loaded, its texts in the language of the main window.
template <class Dialog>
std::function<std::unique_ptr<QDialog>()> loaded()
{
    return [] {
        auto dialog = std::make_unique<Dialog>(nullptr);
        dialog->Form_Load();
        return dialog;
    };
}

const DialogCase exchangeDialogs[] = {
    {"copy in German", 3, loaded<frmEXPIMP>()},
    {"copy in English", 1, loaded<frmEXPIMP>()},
    {"information system in German", 3, loaded<frmEXPINF>()},
    {"information system in English", 1, loaded<frmEXPINF>()},
};

class DialogCaptions : public ExchangeFixture, public testing::WithParamInterface<DialogCase> { };

// The dialogs' sizes are the program's, in twips; their captions must show whole in the fonts
// the program ships.
TEST_P(DialogCaptions, EveryCaptionShowsWhole)
{
    workspace.sprache = GetParam().sprache;
    const QStringList cut = cutCaptionsAndPictures(*GetParam().open());
    EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogCaptions, testing::ValuesIn(exchangeDialogs), CaseName());

} // namespace
