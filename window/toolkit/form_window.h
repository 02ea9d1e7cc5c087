#pragma once

#include <QWidget>

namespace lumivik {

class Form;

// The top-level widget: fixed size, close box only; closing runs the form's unload handler.
class FormWindow : public QWidget {
    Q_OBJECT

public:
    explicit FormWindow(Form& form);
    Form& OwnerForm() const { return form_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Form& form_;
};

} // namespace lumivik
