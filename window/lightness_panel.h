#pragma once

namespace lumivik {

class ConverterPanel;
class CurrentColourPanel;
class Form;
class Label;
class ScrollBar;
struct WindowState;

// The slider "Mörk <> Ljus": each of its events moves the three channels of the sliders' colour
// by the distance it moved, and hands the result to the converter as a pick is handed.
class LightnessPanel {
public:
    LightnessPanel(Form& form, WindowState& state, CurrentColourPanel& current,
                   ConverterPanel& converter);

private:
    void hLite_Change();

    WindowState& state_;
    CurrentColourPanel& current_;
    ConverterPanel& converter_;

    ScrollBar* hLite;
    Label* lblDL;
};

} // namespace lumivik
