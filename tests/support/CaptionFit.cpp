#include "support/CaptionFit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <algorithm>
#include <cmath>

namespace {

// A caption as it is drawn: an "&" marks the access key and takes no room, "&&" shows one.
QString shownText(const QString& caption)
{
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
    const auto* button = qobject_cast<const QAbstractButton*>(&control);
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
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
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return label->wordWrap() ? QString() : label->text();
    return qobject_cast<const QAbstractButton*>(&control)->text();
}

bool isRichText(const QWidget& control)
{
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
    document.setDocumentMargin(0);
    document.setHtml(caption);
    return static_cast<int>(std::ceil(document.idealWidth()));
}

} // namespace

QStringList cutCaptions(const QWidget& window)
{
    QStringList cut;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (!qobject_cast<const QLabel*>(control) && !qobject_cast<const QPushButton*>(control)
            && !qobject_cast<const QCheckBox*>(control) && !qobject_cast<const QRadioButton*>(control))
            continue;
        const QString caption = captionOf(*control);
        if (caption.isEmpty())
            continue;
        const int needed = widthOf(*control, caption);
        const int room = roomFor(*control);
        if (needed > room)
            cut << QStringLiteral("%1 \"%2\": caption needs %3 px, has %4 px")
                       .arg(control->objectName(), caption)
                       .arg(needed)
                       .arg(room);
    }
    return cut;
}
