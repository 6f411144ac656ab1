// Every control model in one include.
#pragma once

#include "winkestav/controls/application.h"
#include "winkestav/controls/buttons.h"
#include "winkestav/controls/control.h"
#include "winkestav/controls/dialogs.h"
#include "winkestav/controls/edit.h"
#include "winkestav/controls/form.h"
#include "winkestav/controls/lists.h"
#include "winkestav/controls/pages.h"
