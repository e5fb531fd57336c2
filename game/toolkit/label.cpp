// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#include "game/toolkit/label.h"

#include "game/toolkit/drawnonce.h"
#include "game/toolkit/seams.h"
#include "game/toolkit/shownaccessible.h"

#include <QAccessible>
#include <QEvent>
#include <QHashFunctions>
#include <QLabel>
#include <QPainter>
#include <QStyle>

namespace tk {

namespace detail {

namespace {

// Everything the pixels of a label's caption depend on.
struct CaptionLook {
    QString text;
    QSize size;
    QRect room;
    qreal ratio;
    int dpiX, dpiY;
    qint64 palette;
    int alignment;
    bool wordWrap, enabled;
    Qt::LayoutDirection direction;
    QString style, font;

    friend bool operator==(const CaptionLook &, const CaptionLook &) = default;
};

size_t qHash(const CaptionLook &look, size_t seed = 0)
{
    return qHashMulti(seed, look.text, look.size.width(), look.size.height(), look.room.x(), look.room.y(),
                      look.room.width(), look.room.height(), look.ratio, look.dpiX, look.dpiY, look.palette,
                      look.alignment, look.wordWrap, look.enabled, look.direction, look.style, look.font);
}

} // namespace

// A label that draws each caption once and copies it after that: laying out and drawing
// a line of text costs several times what a cell's press does. A caption that names a
// buddy may show a mnemonic, which Qt's label draws itself.
class LabelWidget : public QLabel {
public:
    LabelWidget(const QString &caption, QWidget *parent) : QLabel(caption, parent) {}

protected:
    void changeEvent(QEvent *event) override
    {
        if (event->type() == QEvent::FontChange)
            m_fontKey.clear();
        QLabel::changeEvent(event);
    }

    void paintEvent(QPaintEvent *event) override
    {
        if (buddy()) {
            QLabel::paintEvent(event);
            return;
        }
        const QImage drawn = drawnOnce(look(), [this] { return drawCaption(); });
        QPainter painter(this);
        drawFrame(&painter);
        painter.drawImage(drawn.offset(), drawn);
    }

private:
    // Spelling out the font is dearer than copying a caption, so its key is kept until
    // the font changes.
    CaptionLook look()
    {
        if (m_fontKey.isEmpty())
            m_fontKey = font().key();
        return {text(),        size(),        contentsRect(),       devicePixelRatio(),
                logicalDpiX(), logicalDpiY(), palette().cacheKey(), int(alignment()),
                wordWrap(),    isEnabled(),   layoutDirection(),    style()->name(),
                m_fontKey};
    }

    // The caption as Qt's label draws plain text, over whatever lies beneath the label: a
    // picture of the text's own room and a pixel around it for its edges, placed at its offset.
    QImage drawCaption() const
    {
        const int flags = QStyle::visualAlignment(layoutDirection(), alignment()) | (wordWrap() ? Qt::TextWordWrap : 0)
                          | (text().isRightToLeft() ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight);
        const QRect room = contentsRect();
        const QRect inked = fontMetrics().boundingRect(room, flags, text()).adjusted(-1, -1, 1, 1) & rect();
        QImage image = pictureFor(*this, inked.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        image.setOffset(inked.topLeft());
        QPainter painter(&image);
        painter.translate(-inked.topLeft());
        painter.setFont(font());
        painter.setLayoutDirection(layoutDirection());
        style()->drawItemText(&painter, room, flags, palette(), isEnabled(), text(), foregroundRole());
        return image;
    }

    QString m_fontKey;

public:
    bool spokenAsNotice = false;
};

namespace {

// Orca speaks a notice as it is shown; a changed name of a control without the focus it
// does not speak.
class NoticeAccessible : public ShownAccessible<QLabel> {
public:
    explicit NoticeAccessible(QLabel *label) : ShownAccessible(label, QAccessible::Notification) {}
};

QAccessibleInterface *labelAccessible(const QString &, QObject *object)
{
    auto *label = dynamic_cast<LabelWidget *>(object);
    if (label && label->spokenAsNotice)
        return new NoticeAccessible(label);
    return nullptr;
}

} // namespace

} // namespace detail

Label::Label(Container &parent, const Rect &twips, const QString &caption)
    : Control(new detail::LabelWidget(caption, parent.widget()), twips)
{
    static const bool accessible = (QAccessible::installFactory(&detail::labelAccessible), true);
    Q_UNUSED(accessible);
    // Captions are the system's own texts, shown as they are, never read as markup.
    label()->setTextFormat(Qt::PlainText);
    label()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The room stays as placed, so a new caption asks the window for no new layout.
    label()->setFixedSize(label()->size());
}

int Label::twipsLackingWithin(int room) const
{
    // Where the pen ends: a pixel of a glyph's ink under the next control hides nothing.
    return twipsLackingFor(widget()->fontMetrics().horizontalAdvance(caption()), room);
}

QString Label::caption() const
{
    return label()->text();
}

void Label::setCaption(const QString &caption)
{
    if (caption == label()->text())
        return;
    label()->setText(caption);
    // Shown anew, the notice is spoken once; a hidden one is not.
    if (label()->spokenAsNotice && label()->isVisible()) {
        QAccessibleEvent shown(label(), QAccessible::ObjectShow);
        detail::tellScreenReader(shown);
    }
}

void Label::setPanelStyle()
{
    label()->setAlignment(Qt::AlignCenter);
    label()->setWordWrap(true);
    label()->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label()->setAutoFillBackground(true);
    label()->setFocusPolicy(Qt::StrongFocus);
}

void Label::setFocus()
{
    label()->setFocus();
}

void Label::setWordWrap()
{
    label()->setWordWrap(true);
}

void Label::setBuddy(const Control &control)
{
    label()->setBuddy(control.widget());
}

void Label::setSpokenAsNotice()
{
    label()->spokenAsNotice = true;
    forgetAccessibleInterface();
}

detail::LabelWidget *Label::label() const
{
    return static_cast<detail::LabelWidget *>(widget());
}

} // namespace tk
