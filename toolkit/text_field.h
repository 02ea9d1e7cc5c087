#pragma once

#include <cstdint>
#include <optional>

#include "platform/clipboard_reader.h"
#include "toolkit/control.h"

class QInputMethodEvent;
class QKeyEvent;
class QLineEdit;

namespace lumivik {

// A single-line text field. A write from code runs the change handler before it returns, and
// only when the text really changes. Typed characters pass the key-press handler first, which
// can drop or replace them, composed ones too; keys without a character (Delete, arrows) are
// not filtered.
class TextField : public Control {
public:
    TextField(Form& form, QString name, int tabIndex, QWidget* parent);

    QWidget* Widget() const override;
    bool TakesFocus() const override { return true; }

    QString Text() const;
    void SetText(const QString& text);

    int SelStart() const;
    int SelLength() const;
    void SetSelection(int start, int length);
    void SelectAll();

    void SetReadOnly(bool readOnly);
    void SetAlignment(Qt::Alignment alignment);
    // The most characters that typing or pasting may leave; writes from code are not limited.
    void SetTypingLimit(int maxCharacters) { typingLimit_ = maxCharacters; }
    // A field without a typing limit takes this many characters from a paste at most.
    static constexpr int LargestPaste = 32767;

    // Puts the text in place of the selection as a paste does: control characters are left
    // out, and no more is taken than the typing limit (or LargestPaste) leaves room for. A
    // read-only field takes nothing.
    void Paste(const QString& text);
    // Pastes the clipboard's text, or the primary selection's; when there is none in time, one
    // line says why and nothing changes.
    void PasteClipboard(PasteSource source);

    std::function<void()> onChange;
    std::function<void(std::int16_t& keyAscii)> onKeyPress;
    std::function<void(bool& cancel)> onValidate;

    void RaiseValidate(bool& cancel) override;
    bool FilterKey(const QKeyEvent& event) override;
    // Drops or replaces composed characters as typed ones are.
    void FilterComposed(QInputMethodEvent& event) override;
    // A field whose got-focus handler selected its text keeps the selection: the press that gave
    // it the focus would otherwise put the caret where it landed.
    bool KeepsFocusingPress() const override { return SelLength() > 0; }

    // The 8-bit character code of a keystroke, or none for keys that type no character.
    static std::optional<std::int16_t> CharacterCode(const QKeyEvent& event);

private:
    void UserEdited();
    std::int16_t RaiseKeyPress(std::int16_t typed);
    QString WithinTypingLimit(const QString& edited, int& cursor) const;
    // How many characters a paste over the selection may add.
    qsizetype PasteRoom() const;
    void DropUndoHistory();

    QLineEdit* edit_;
    QString shownText_;
    int typingLimit_ = 0;
    // Characters typed, pasted or removed since the line edit's undo history was last dropped.
    qsizetype undoWeight_ = 0;
};

} // namespace lumivik
