#pragma once

namespace lumivik {

class Form;
class PushButton;

// The frame "Meny:": "Minimera" and "Avsluta".
class MenuPanel {
public:
    explicit MenuPanel(Form& form);

private:
    PushButton* minimera;
    PushButton* avsluta;
};

} // namespace lumivik
