// The print dialog shown for real, a print file typed into it and Print pressed: a name that is
// no regular file is refused before anything opens it, so a pipe never keeps the program
// waiting; any other name still meets the dialog's own checks.
#include "platform/ErrorTexts.h"
#include "platform/MessageBox.h"
#include "platform/PrintFileCheck.h"
#include "platform/RuntimeError.h"
#include "support/CaseName.h"
#include "support/QStringPrinting.h"
#include "support/WhenShown.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace platform;
using namespace std::chrono_literals;

namespace {

// Ends a print dialog that does not end by itself, so that the test fails instead of hanging:
// after the deadline a reader opens the pipe, should the program be waiting to write it, and the
// modal windows still up are closed one after the other.
class Watchdog {
public:
    Watchdog(const QString& pipe, std::chrono::seconds deadline) : pipe_(QFile::encodeName(pipe))
    {
        reader_ = std::thread([this, deadline] {
            std::unique_lock lock(mutex_);
            if (ended_.wait_for(lock, deadline, [this] { return over_; }))
                return;
            fired_ = true;
            if (!pipe_.isEmpty())
                readEnd_ = ::open(pipe_.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        });
        closer_.setInterval(std::chrono::milliseconds(deadline) + 500ms);
        QObject::connect(&closer_, &QTimer::timeout, [this] {
            fired_ = true;
            closer_.setInterval(100ms);
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
        closer_.start();
    }
    ~Watchdog()
    {
        {
            const std::lock_guard lock(mutex_);
            over_ = true;
        }
        ended_.notify_one();
        reader_.join();
        if (readEnd_ >= 0)
            ::close(readEnd_);
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    bool fired() const { return fired_; }

private:
    QByteArray pipe_;
    std::mutex mutex_;
    std::condition_variable ended_;
    bool over_ = false;
    std::atomic<bool> fired_ = false;
    int readEnd_ = -1;
    std::thread reader_;
    QTimer closer_;
};

// What became of a print dialog in which the user chose to print into a file of this name.
struct Outcome {
    PrintChoice choice;
    int error = 0;
    QString errorText;
    QStringList warnings; // the texts of the dialog's own warnings, each closed when shown
    bool watchdogFired = false;
};

// The print dialog's controls a user works, found before anything renames them.
struct PrintDialogControls {
    QComboBox* printers;
    QLineEdit* file;
    QDialogButtonBox* buttons;
};

PrintDialogControls controlsOf(QPrintDialog& dialog)
{
    return {dialog.findChild<QComboBox*>(QStringLiteral("printers")),
            dialog.findChild<QLineEdit*>(QStringLiteral("filename")),
            dialog.findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly)};
}

// The user picks printing to a PDF file, types the name and presses Print. A warning of the
// dialog's own is read and closed, and a dialog still open after that is cancelled.
void typeNameAndPressPrint(QDialog& dialog, const PrintDialogControls& controls, const QString& name,
                           QStringList& warnings)
{
    ASSERT_TRUE(controls.printers && controls.file && controls.buttons) << "the print dialog is laid out otherwise";
    controls.printers->setCurrentIndex(controls.printers->count() - 1);
    ASSERT_TRUE(controls.file->isEnabled()) << "the last printer prints into a file";
    controls.file->setText(name);
    QTimer warningCloser;
    warningCloser.setSingleShot(true);
    QObject::connect(&warningCloser, &QTimer::timeout, [&warnings] {
        if (auto* warning = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            warnings << warning->text();
            warning->close();
        }
    });
    warningCloser.start(0);
    controls.buttons->button(QDialogButtonBox::Ok)->click();
    if (dialog.isVisible())
        dialog.reject();
}

Outcome printInto(const QString& name, const QString& pipe = {})
{
    Outcome outcome;
    whenShown<QPrintDialog>(
        [&](QPrintDialog& dialog) { typeNameAndPressPrint(dialog, controlsOf(dialog), name, outcome.warnings); });
    const Watchdog watchdog(pipe, 20s);
    try {
        outcome.choice = dialogs().print({.minPage = 1, .maxPage = 1, .fromPage = 1, .toPage = 1});
    } catch (const RuntimeError& e) {
        outcome.error = e.number();
        outcome.errorText = e.text();
    }
    outcome.watchdogFired = watchdog.fired();
    return outcome;
}

class PrintFileChoice : public ::testing::Test {
protected:
    // The program's one printer is left as the test found it.
    void SetUp() override
    {
        format = currentPrinter().outputFormat();
        file = currentPrinter().outputFileName();
    }
    void TearDown() override
    {
        currentPrinter().setOutputFormat(format);
        currentPrinter().setOutputFileName(file);
    }

    QStringList entriesIn(const QString& folder) const
    {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    QTemporaryDir dir;
    QPrinter::OutputFormat format = QPrinter::NativeFormat;
    QString file;
};

TEST_F(PrintFileChoice, ANameThatIsNoFileIsRefusedBeforeAnythingOpensIt)
{
    enum class Kind { Pipe, LinkToPipe, Device, Folder };
    const struct {
        const char* name;
        Kind kind;
    } cases[] = {
        {"a pipe", Kind::Pipe},
        {"a link to a pipe", Kind::LinkToPipe},
        {"a device", Kind::Device},
        {"a folder", Kind::Folder},
    };
    const QString pipe = dir.filePath(QStringLiteral("pipe.pdf"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString link = dir.filePath(QStringLiteral("link.pdf"));
    ASSERT_TRUE(QFile::link(pipe, link));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.pdf")));
    const QStringList before = entriesIn(dir.path());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = c.kind == Kind::Pipe ? pipe
            : c.kind == Kind::LinkToPipe          ? link
            : c.kind == Kind::Device              ? QStringLiteral("/dev/null")
                                                  : dir.filePath(QStringLiteral("folder.pdf"));
        currentPrinter().setOutputFileName(QString());
        const Outcome outcome = printInto(name, pipe);
        EXPECT_FALSE(outcome.watchdogFired) << "the dialog waited on the file";
        EXPECT_EQ(outcome.error, err::PrinterError);
        EXPECT_EQ(outcome.errorText,
                  errorText(err::PrinterError) + QStringLiteral(": ") + notAFileText() + QStringLiteral(": ") + name);
        EXPECT_TRUE(outcome.warnings.isEmpty()) << outcome.warnings.join(u'|').toStdString();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_TRUE(currentPrinter().outputFileName().isEmpty()) << "the printer keeps its file";
        EXPECT_EQ(entriesIn(dir.path()), before);
    }
}

// A name of a file that may be written is the dialog's to judge: a new file becomes the
// printer's file, and one in a folder that does not exist gets the dialog's own warning.
TEST_F(PrintFileChoice, AnyOtherNameMeetsTheDialogsOwnChecks)
{
    const QString fresh = dir.filePath(QStringLiteral("seite.pdf"));
    const Outcome chosen = printInto(fresh);
    EXPECT_FALSE(chosen.watchdogFired);
    EXPECT_EQ(chosen.error, 0) << chosen.errorText.toStdString();
    EXPECT_EQ(chosen.choice.range, PrintChoice::Range::AllPages);
    EXPECT_TRUE(chosen.warnings.isEmpty());
    EXPECT_EQ(currentPrinter().outputFileName(), fresh);
    EXPECT_TRUE(entriesIn(dir.path()).isEmpty()) << "the dialog's check leaves no file behind";

    const QString nowhere = dir.filePath(QStringLiteral("missing/seite.pdf"));
    const Outcome warned = printInto(nowhere);
    EXPECT_FALSE(warned.watchdogFired);
    EXPECT_EQ(warned.error, 0) << warned.errorText.toStdString();
    EXPECT_EQ(warned.choice.range, PrintChoice::Range::Cancelled);
    ASSERT_EQ(warned.warnings.size(), 1);
    EXPECT_TRUE(warned.warnings.front().contains(nowhere)) << warned.warnings.front().toStdString();
}

// The early check hands every name it lets pass on to the dialog's private check of its fields,
// and takes the Print button away from it; so on a toolkit without that check or without the
// controls it reads it must stay out, or the dialog would print over a file without asking.
struct ToolkitCase {
    std::string name;
    std::function<std::unique_ptr<QPrintDialog>(QPrinter&)> dialog; // as that toolkit makes it
    std::function<void(QPrintDialog&)> differ;                      // how else it differs
    bool checkInstalled;
};

void PrintTo(const ToolkitCase& c, std::ostream* out) { *out << c.name; }

// A print dialog whose private check of its fields goes by no name the early check knows.
class PrintDialogWithoutFieldsCheck : public QPrintDialog {
public:
    using QPrintDialog::QPrintDialog;
    const QMetaObject* metaObject() const override { return &QDialog::staticMetaObject; }
};

const ToolkitCase toolkitCases[] = {
    {"the one it was checked on", [](QPrinter& printer) { return std::make_unique<QPrintDialog>(&printer); },
     [](QPrintDialog&) {}, true},
    {"no private check of the fields",
     [](QPrinter& printer) { return std::make_unique<PrintDialogWithoutFieldsCheck>(&printer); }, [](QPrintDialog&) {},
     false},
    {"no file name field of that name", [](QPrinter& printer) { return std::make_unique<QPrintDialog>(&printer); },
     [](QPrintDialog& dialog) {
         dialog.findChild<QLineEdit*>(QStringLiteral("filename"))->setObjectName(QStringLiteral("outputFile"));
     },
     false},
};

class PrintDialogOfAToolkit : public PrintFileChoice, public testing::WithParamInterface<ToolkitCase> { };

TEST_P(PrintDialogOfAToolkit, KeepsItsOwnQuestionsWithOrWithoutTheEarlyCheck)
{
    const ToolkitCase& c = GetParam();
    const QString existing = dir.filePath(QStringLiteral("seite.pdf"));
    QFile old(existing);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
    old.close();
    const QString nowhere = dir.filePath(QStringLiteral("missing/seite.pdf"));
    // The file there gets the dialog's question whether to print over it, answered No; the name
    // in a missing folder gets its warning.
    for (const QString& name : {existing, nowhere}) {
        SCOPED_TRACE(name.toStdString());
        QPrinter printer(QPrinter::HighResolution);
        const std::unique_ptr<QPrintDialog> dialog = c.dialog(printer);
        const PrintDialogControls controls = controlsOf(*dialog);
        c.differ(*dialog);
        std::optional<RuntimeError> refused;
        EXPECT_EQ(installPrintFileCheck(*dialog, refused), c.checkInstalled)
            << "the early check was checked on Qt 6.4.2 (Debian 12); this is Qt " << qVersion();
        QStringList warnings;
        QTimer::singleShot(0, [&] { typeNameAndPressPrint(*dialog, controls, name, warnings); });
        const Watchdog watchdog(QString(), 20s);
        EXPECT_EQ(dialog->exec(), QDialog::Rejected) << "the dialog printed without asking";
        EXPECT_FALSE(watchdog.fired());
        EXPECT_FALSE(refused);
        ASSERT_EQ(warnings.size(), 1) << "the dialog's own question or warning";
        EXPECT_TRUE(warnings.front().contains(name)) << warnings.front().toStdString();
    }
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "old");
}

INSTANTIATE_TEST_SUITE_P(Toolkits, PrintDialogOfAToolkit, testing::ValuesIn(toolkitCases), CaseName());

} // namespace
