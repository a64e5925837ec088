#pragma once

#include "EvaluatedRecords.h"
#include "pages/single/mdiSEITE1.h"
#include "support/FakeWorkspace.h"
#include "support/RecordingSurface.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>

// A working copy holding one evaluated record, the boxes scripted, and the single-test page.
class PageFixture : public testing::Test {
protected:
    PageFixture();
    ~PageFixture() override;

    // Stores the record and builds the page for it, as the main window loads it.
    mdiSEITE1& loadPage(const EvaluatedRecord& record = sampleRecord());

    // A column of the figure settings row of record 1, or nothing when row or value is missing.
    std::optional<double> setting(int figure, const QString& column);
    // The working copy's file as it lies on disk.
    QByteArray workingCopyBytes();

    // An A4 landscape sheet in millimetres that keeps what is drawn on it, standing for the printer.
    static std::unique_ptr<RecordingSurface> paper();
    // The pixels within a rectangle of an image that differ from the colour at its top-left corner.
    static int inkedPixelsIn(const QImage& image, const QRect& area);
    // Texts drawn on a surface, in drawing order.
    static QStringList textsOn(const RecordingSurface& surface);

    FakeWorkspace workspace;
    ScriptedDialogs dialogs;
    std::unique_ptr<mdiSEITE1> page;
};
