// Every control model in one include.
#pragma once

#include "frontend/controls/application.h"
#include "frontend/controls/buttons.h"
#include "frontend/controls/control.h"
#include "frontend/controls/dialogs.h"
#include "frontend/controls/edit.h"
#include "frontend/controls/form.h"
#include "frontend/controls/lists.h"
#include "frontend/controls/pages.h"
