#pragma once

#include <functional>

#include <QWidget>

namespace lumivik {

class Form;

// The top-level widget: fixed size, close box only; closing runs the form's unload handler.
class FormWindow : public QWidget {
    Q_OBJECT

public:
    explicit FormWindow(Form& form);
    Form& OwnerForm() const { return form_; }
    // Queued once the first picture is painted, or once the window is minimised before that.
    void AfterFirstPicture(std::function<void()> work);

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void QueueFirstPictureWork();

    Form& form_;
    std::function<void()> afterFirstPicture_;
};

} // namespace lumivik
