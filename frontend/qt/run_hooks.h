// What a front end's window does for the form's Run and text-editor commands:
// the text editor named by SR_TEXT_EDITOR or the built-in viewer, and a window
// that shows the engine running and takes no input meanwhile.
#pragma once

#include <QMainWindow>

#include "frontend/forms/main_form_base.h"
#include "frontend/qt/viewer_window.h"

namespace frontend::qt {

// The environment variable that names the text editor.
inline constexpr const char* kTextEditorVariable = "SR_TEXT_EDITOR";

// Attaches the text editor, the engine's default directory and the running
// state to the form drawn in window.
void AttachRunHooks(MainFormBase& form, QMainWindow& window, TextViewers& viewers);

}  // namespace frontend::qt
