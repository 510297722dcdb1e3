#pragma once

// Everything a program's window uses of the forms layer.
#include "forms/check_box.h"
#include "forms/checked.h"
#include "forms/combo_box.h"
#include "forms/command_button.h"
#include "forms/design.h"
#include "forms/errors.h"
#include "forms/form.h"
#include "forms/host.h"
#include "forms/label.h"
#include "forms/list_box.h"
#include "forms/number_text.h"
#include "forms/run.h"
