/*
 * Shows the steps of a firmware update as fixed captions and performs none of them. The
 * constructor makes one label for each row of a constant table, and a lookup finds the labels
 * again by object name, so a step is reworded or added in the table alone.
 */
#include "connect/Window_Firmware.h"

#include <QLabel>

#include "form/Fonts.h"
#include "form/FormControls.h"
#include "form/ScreenFit.h"

namespace {

struct Line {
  const char* name;
  // In the form's own coordinates. Captions do not wrap, so the width must hold the whole text and
  // still end inside the 800 pixel form: the widest rows end at 43 + 750 = 793.
  QRect geometry;
  const char* text;
};
// The texts stand as the unit's documentation gives them.
const Line kLines[] = {
    {"Lb13", {43, 33, 735, 20},
     "1. Click the ' SEARCH ' button. Select your MIDI interface name in the ' MIDI IN ' and ' MIDI OUT ' boxes."},
    {"Lb15", {43, 63, 706, 23}, "2. Click the ' FIRMWARE ' button to load the new firmware file."},
    {"Lb16", {43, 93, 750, 23},
     "3. Plug in power while holding the ' PAGE ', ' BANK DOWN ' and ' BANK UP ' switches down."},
    {"Lb17", {43, 123, 750, 23},
     "4. Connect the INPUT and OUTPUT of the MIDI interface to the MIDI OUT and MIDI IN of the TAVRIN."},
    {"Lb18", {43, 153, 750, 23}, "5. Click the ' UPDATE ' button to start updating."},
    {"Lb19", {43, 208, 549, 23}, "*  Be carefule not to let your PC or MAC go to ' SLEEP '."},
    {"Lb20", {43, 238, 574, 23}, "*  MIDI data is sent slowly to avoid errors.  It takes about 5 minutes."},
};

}  // namespace

Window_Firmware* Window_Firmware::Instance() {
  return SingleWindow<Window_Firmware>::Instance([] { return new Window_Firmware(); });
}

Window_Firmware* Window_Firmware::Existing() { return SingleWindow<Window_Firmware>::Existing(); }

Window_Firmware::Window_Firmware() : AuxWindow("Window_Firmware", QStringLiteral("Firmware Update Procedure")) {
  constexpr QSize kSize(800, 300);
  setFixedSize(kSize);

  QWidget* form = MakeForm(this, kSize);
  const QFont font = FormFont("Arial", 14, true);
  for (const Line& line : kLines) {
    MakeCaption(form, line.name, QString::fromUtf8(line.text), line.geometry)->setFont(font);
  }
  FitFormToScreen(this, form);
}

Window_Firmware::~Window_Firmware() = default;

// Searches all descendants, since the labels are children of the form; a name that no row carries,
// such as "Lb14", gives nullptr.
QLabel* Window_Firmware::Label(const char* name) const { return findChild<QLabel*>(QString::fromLatin1(name)); }
