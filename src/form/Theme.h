#pragma once

class QApplication;

// The editor's look: Fusion with a dark palette around the 0x1F1F1F
// background, white captions.
void ApplyTheme(QApplication& app);
