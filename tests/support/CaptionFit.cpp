/*
 * Finds captions and pictures that do not fit the place a window or grid gives them, and returns
 * one line of text for each, so an empty list means that all fits. For a window, each label and
 * button is measured twice, once for the width its caption needs and once for the room its style
 * leaves, in pixels. For a grid the same comparison runs in twips over the column captions,
 * walking the visible columns from left to right. Nothing is changed in the widgets, and no state
 * passes between the calls.
 */
#include "support/CaptionFit.h"

#include "platform/FlexGrid.h"
#include "platform/ScreenSurface.h"
#include "platform/Twips.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <algorithm>
#include <cmath>

namespace {

// A caption as it is drawn: an "&" marks the access key and takes no room, "&&" shows one.
QString shownText(const QString& caption)
{
    // The pairs are set aside as a control character first, or removing the single marks would
    // delete them too: "A&&B &C" becomes "A&B C".
    QString shown = caption;
    shown.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    shown.remove(u'&');
    shown.replace(u'\x01', u'&');
    return shown;
}

// The width the control leaves for its caption, or none for a control this check does not know.
int roomFor(const QWidget& control)
{
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return label->contentsRect().width() - 2 * label->margin() - std::max(label->indent(), 0);
    // From here on the control has to be a button; the filter in cutCaptions ensures this.
    const auto* button = qobject_cast<const QAbstractButton*>(&control);
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    // The contents of a check box or radio button leave out its indicator, so each kind asks the
    // style for its own rectangle.
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(button))
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton*>(button))
        contents = QStyle::SE_RadioButtonContents;
    const QRect room = button->style()->subElementRect(contents, &option, button);
    if (contents != QStyle::SE_PushButtonContents)
        return room.width();
    // A push button draws its caption inside its frame's margin.
    const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, button);
    return room.width() - margin;
}

QString captionOf(const QWidget& control)
{
    // A label that wraps its words has no single line to measure; the empty caption makes
    // cutCaptions skip it.
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return label->wordWrap() ? QString() : label->text();
    return qobject_cast<const QAbstractButton*>(&control)->text();
}

bool isRichText(const QWidget& control)
{
    // Only a label set explicitly to rich text counts; one left on automatic detection is measured
    // as plain text.
    const auto* label = qobject_cast<const QLabel*>(&control);
    return label && label->textFormat() == Qt::RichText;
}

// The width of one line of the caption in the control's font; a rich-text label's sub- and
// superscripts take the room they are drawn in.
int widthOf(const QWidget& control, const QString& caption)
{
    if (!isRichText(control))
        return QFontMetrics(control.font()).horizontalAdvance(shownText(caption));
    QTextDocument document;
    document.setDefaultFont(control.font());
    // A text document has a margin of its own by default, which would be added to the width of the
    // caption.
    document.setDocumentMargin(0);
    document.setHtml(caption);
    return static_cast<int>(std::ceil(document.idealWidth()));
}

} // namespace

QStringList cutCaptions(const QWidget& window)
{
    QStringList cut;
    // The search covers children at every depth, but not the window itself.
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (!qobject_cast<const QLabel*>(control) && !qobject_cast<const QPushButton*>(control)
            && !qobject_cast<const QCheckBox*>(control) && !qobject_cast<const QRadioButton*>(control))
            continue;
        const QString caption = captionOf(*control);
        if (caption.isEmpty())
            continue;
        const int needed = widthOf(*control, caption);
        const int room = roomFor(*control);
        // A caption that fills its room exactly still fits.
        if (needed > room)
            cut << QStringLiteral("%1 \"%2\": caption needs %3 px, has %4 px")
                       .arg(control->objectName(), caption)
                       .arg(needed)
                       .arg(room);
    }
    return cut;
}

QStringList picturesOutside(const QWidget& window)
{
    QStringList outside;
    const QRect client = window.rect();
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->pixmap().isNull())
            continue;
        // The label's position is relative to its parent, so it is mapped to the window before the
        // comparison. The whole label counts, not just the pixmap drawn in it.
        const QRect place(label->mapTo(&window, QPoint(0, 0)), label->size());
        if (!client.contains(place))
            outside << QStringLiteral("%1: picture at (%2, %3, %4, %5) px, window %6 x %7 px")
                           .arg(label->objectName())
                           .arg(place.x())
                           .arg(place.y())
                           .arg(place.width())
                           .arg(place.height())
                           .arg(client.width())
                           .arg(client.height());
    }
    return outside;
}

QStringList cutCaptionsAndPictures(const QWidget& window) { return cutCaptions(window) + picturesOutside(window); }

namespace {

constexpr double TwipsPerMm = 56.7;

// A caption as the grid shows it: the mark-up's group codes are not drawn.
QString shownCaption(const QString& caption)
{
    // A group runs from an opening brace to the next closing one, so "a{x}b" is measured as "ab";
    // a brace that is never closed stays in the text.
    static const QRegularExpression group(QStringLiteral("\\{[^}]*\\}"));
    return QString(caption).remove(group);
}

} // namespace

QStringList cutColumnCaptions(const platform::FlexGrid& grid, const platform::ScreenSurface& picture,
                              const QStringList& line1, const std::optional<QStringList>& line2)
{
    const QFontMetricsF metrics(grid.font(), &picture);
    const double twipsPerPixel = platform::pixelsToTwips(1000, picture) / 1000;
    const auto twipsOf = [&](const QString& text) { return metrics.horizontalAdvance(text) * twipsPerPixel; };
    const double blank = twipsOf(QStringLiteral(" "));
    QStringList cut;
    // The first column starts one millimetre in from the left edge of the picture.
    double left = TwipsPerMm;
    for (int c = 0; c < grid.Cols() && c < line1.size(); ++c) {
        // A hidden column takes no room, so it is left out before the left edge moves on.
        if (!grid.ColIsVisible(c))
            continue;
        const double width = grid.ColWidth(c);
        const double centre = left + width / 2;
        // The caption is centred in its column, so where the picture ends inside the column, the
        // shorter half counts twice. With a picture 10000 wide and a column of 1600 starting at
        // 9000, the centre is 9800 and the room 400. A centre beyond the picture gives negative
        // room, and the column is reported whatever its caption.
        const double room = std::min(width, 2 * (picture.Width() - centre));
        QStringList lines{line1.at(c)};
        // The second line may be absent or shorter than the first; each line is checked against
        // the same room.
        if (line2 && c < line2->size())
            lines << line2->at(c);
        for (const QString& caption : lines) {
            // The width of one blank is added, so a caption that would just touch the edges of its
            // column is reported as cut.
            const double needed = twipsOf(shownCaption(caption)) + blank;
            if (needed > room)
                cut << QStringLiteral("column %1 \"%2\": needs %3 twips, has %4 twips")
                           .arg(c)
                           .arg(caption)
                           .arg(std::lround(needed))
                           .arg(std::lround(room));
        }
        left += width;
    }
    return cut;
}
