#include "toolkit/static_controls.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QStyleOptionFrame>

#include "toolkit/accessible_controls.h"
#include "toolkit/back_colour.h"
#include "toolkit/flat_box.h"
#include "toolkit/form.h"

namespace lumivik {

namespace {

constexpr PackedColour SysButtonShadow = static_cast<PackedColour>(0x80000010u);
constexpr PackedColour SysButtonHighlight = static_cast<PackedColour>(0x80000014u);

// A classic frame: an etched line whose top runs through the middle of the caption, which
// interrupts it, so that controls placed just below the caption lie inside and clear of it.
// The style's group box would put the line below the caption and fill a panel of its own.
class FrameBox : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

    // The line's colours are kept apart from the palette, which the controls inside inherit.
    void SetLineColours(const QColor& shadow, const QColor& highlight) {
        shadow_ = shadow;
        highlight_ = highlight;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QFontMetrics metrics(font());
        const int top = metrics.height() / 2 - 1;
        const QRect outline = rect().adjusted(0, top, -2, -2);
        painter.setPen(shadow_);
        painter.drawRect(outline);
        painter.setPen(highlight_);
        painter.drawRect(outline.translated(1, 1));
        if (title().isEmpty())
            return;
        const QRect caption(CaptionLeft, 0, metrics.horizontalAdvance(title()) + 2 * CaptionGap,
                            metrics.height());
        painter.fillRect(caption, palette().color(QPalette::Window));
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(caption, Qt::AlignCenter | Qt::TextSingleLine, title());
    }

private:
    static constexpr int CaptionLeft = 6;
    static constexpr int CaptionGap = 2;
    QColor shadow_;
    QColor highlight_;
};

// A label whose flat border is drawn by hand: the same pixels as the style's box, at a
// fraction of its cost, on every change of the caption or colour.
class BoxedLabel : public QLabel {
public:
    using QLabel::QLabel;

    void SetBoxed(bool boxed) {
        boxed_ = boxed;
        // The text keeps the place it has inside the style's one-pixel box.
        if (boxed)
            setContentsMargins(1, 1, 1, 1);
        IndentAsFramed();
        update();
    }

protected:
    void changeEvent(QEvent* event) override {
        QLabel::changeEvent(event);
        if (event->type() == QEvent::FontChange)
            IndentAsFramed();
    }
    void paintEvent(QPaintEvent* event) override {
        if (boxed_) {
            QStyleOptionFrame option;
            initStyleOption(&option);
            QPainter painter(this);
            PaintFlatBox(painter, *this, option.palette.color(foregroundRole()));
        }
        QLabel::paintEvent(event);
    }

private:
    // A label in a frame sets its text in by half an "x"; without a frame of Qt's own it would
    // not.
    void IndentAsFramed() { setIndent(boxed_ ? fontMetrics().horizontalAdvance(u'x') / 2 : -1); }

    bool boxed_ = false;
};

} // namespace

Frame::Frame(Form& form, QString name, int tabIndex, QWidget* parent)
    : Control(form, std::move(name), tabIndex), box_(new FrameBox(parent)) {
    box_->setObjectName(Name());
}

QWidget* Frame::Widget() const {
    return box_;
}

void Frame::SetCaption(const QString& caption) {
    box_->setTitle(caption);
}

void Frame::SetColours(PackedColour back, PackedColour fore) {
    PaintColour(*box_, QPalette::Window, back, form_.Colours());
    PaintColour(*box_, QPalette::WindowText, fore, form_.Colours());
    static_cast<FrameBox*>(box_)->SetLineColours(ScreenColour(SysButtonShadow, form_.Colours()),
                                                 ScreenColour(SysButtonHighlight, form_.Colours()));
}

Label::Label(Form& form, QString name, int tabIndex, QWidget* parent)
    : Control(form, std::move(name), tabIndex), label_(new BoxedLabel(parent)) {
    label_->setObjectName(Name());
    label_->setTextFormat(Qt::PlainText);
    label_->setAutoFillBackground(true);
}

QWidget* Label::Widget() const {
    return label_;
}

QString Label::ShownCaption(const QString& caption) {
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == u'&' && i + 1 < caption.size())
            ++i;
        else if (caption.at(i) == u'&')
            continue;
        shown.append(caption.at(i));
    }
    return shown;
}

void Label::SetCaption(const QString& caption) {
    caption_ = caption;
    label_->setText(ShownCaption(caption));
    AnnounceDescriptionChange(*label_);
}

void Label::SetBackColour(PackedColour colour) {
    const bool changed = colour != backColour_;
    backColour_ = colour;
    PaintColour(*label_, QPalette::Window, colour, form_.Colours());
    label_->setAutoFillBackground(!transparent_);
    // A live swatch is set every few milliseconds; a screen reader hears of a new colour only.
    if (changed)
        AnnounceDescriptionChange(*label_);
}

void Label::SetForeColour(PackedColour colour) {
    PaintColour(*label_, QPalette::WindowText, colour, form_.Colours());
}

void Label::SetTransparent(bool transparent) {
    transparent_ = transparent;
    label_->setAutoFillBackground(!transparent);
}

void Label::SetBorder(Border border) {
    auto& label = *static_cast<BoxedLabel*>(label_);
    // A frame keeps its width as contents margins, which it measures from those it finds.
    label.setContentsMargins(0, 0, 0, 0);
    label.setFrameStyle(border == Border::Sunken ? QFrame::WinPanel | QFrame::Sunken
                                                 : QFrame::NoFrame);
    label.SetBoxed(border == Border::Flat);
}

void Label::SetAlignment(Qt::Alignment alignment) {
    label_->setAlignment(alignment);
}

bool Label::Visible() const {
    return !label_->isHidden();
}

void Label::SetVisible(bool visible) {
    label_->setVisible(visible);
}

NoteField::NoteField(Form& form, QString name, int tabIndex, QWidget* parent)
    : Control(form, std::move(name), tabIndex), text_(new QLabel(parent)) {
    text_->setObjectName(Name());
    text_->setTextFormat(Qt::PlainText);
    text_->setAlignment(Qt::AlignCenter);
    text_->setWordWrap(true);
    text_->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    text_->setAutoFillBackground(true);
    text_->setBackgroundRole(QPalette::Base);
    text_->setEnabled(false);
}

QWidget* NoteField::Widget() const {
    return text_;
}

void NoteField::SetText(const QString& text) {
    text_->setText(text);
}

} // namespace lumivik
