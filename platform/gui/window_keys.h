// window_keys.h - keys pressed in the window as the key codes the program
// reads (input.h): plain characters by code, extended keys 256 + PC scan code.
//
// Printable characters do not come from here: the window delivers them as
// typed text (converted to code page 850), so that each character arrives
// once, whatever keyboard layout produced it. Only keys without text map:
//   Enter (also the keypad's) 13, Escape 27, Tab 9, Backspace 8,
//   Delete 339, cursor up 328, down 336, left 331, right 333, Home 327,
//   End 335, page up 329, page down 337, F1 .. F10 315 .. 324,
//   Ctrl+Home 375, Ctrl+End 373, Ctrl+A 1, Ctrl+C 3, Ctrl+V 22, Ctrl+X 24.
#pragma once

// Key code of the key `keycode` (an SDL key code) pressed with the modifier
// state `modifiers` (SDL's KMOD_... bits), or -1 when the key gives text or
// is not used by the program.
int Window_Key_Code(int keycode, int modifiers);
