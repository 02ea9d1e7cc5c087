#pragma once

class QWidget;

namespace lumivik {

// Assistive tools reach the controls through accessible interfaces of the toolkit's own: named
// as their naming says, swatches described by the colour they show, option buttons as radio
// buttons. Every action they offer (a press, a toggle, a value or a text set, a focus request)
// enters the handlers through the form's event boundary exactly as the same input from the user
// does; Qt's own interfaces would write the widgets directly, past the event rules.
//
// Installed once for the program, when the first window is made; harmless to call again.
void InstallAccessibleControls();

// Tells assistive tools that what describes a control (the colour of a swatch, the number of a
// value label) has changed.
void AnnounceDescriptionChange(QWidget& widget);

} // namespace lumivik
