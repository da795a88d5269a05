// The program for a screen reader: the bench's and the title's widgets each answer with an
// accessible interface whose children are the parts the keyboard reaches, in focus order
// (a button, or a slider where the part has a state to read; its name, what it does, its
// state; the default action does what Enter does), and on the bench the field of view,
// described from the optics' facts. Focus, state and field changes raise their events.
// Message boxes announce themselves: Qt raises an alert for every QMessageBox.
#pragma once

namespace bench {
class Program;
}

namespace app {

class FormWidget;

// Installs the interfaces for the two widgets of the program; they must outlive it.
void installAccessibility(bench::Program& program, FormWidget& bench, FormWidget& title);

}  // namespace app
