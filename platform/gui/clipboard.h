// clipboard.h - the desktop's clipboard (text only). Headless, it lives in the
// process: what is set is what is read back. With a real window (window.h)
// it is the system's clipboard: texts go there as UTF-8 and come back as
// code page 850 (characters outside it are dropped).
#pragma once

// Puts a copy of the text (code page 850) on the clipboard; null empties it.
void ORVSetClipboardText(const char *text);

// Copies the clipboard's text into buffer (at most size - 1 characters, then a
// zero byte). Answers the number of characters copied; 0 for an empty
// clipboard, a null buffer or size < 1.
int ORVGetClipboardText(char *buffer, int size);
