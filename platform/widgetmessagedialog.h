#pragma once

#include "platform/dialogservice.h"

// The message dialog as a window of its own, for the time before the main
// window's document can show one: the buttons answer as the dialog
// service's results, closing the window as the cancel button.
namespace WidgetMessageDialog {

int exec(const MessageDialogRequest &request);

}
