// vev_viewer.h - the desktop's output-list viewer and printer.
//
// Headless: each call is logged (kind "viewer" or "printer", the text
// "<component> <file>"). When the environment variable K7_VEV_VIEWER (for
// the viewer) or K7_VEV_PRINTER (for the printer) names a program, that
// program is started with posix_spawn and the argument vector
// { program, file } - never through a shell - and the call returns without
// waiting for it, as the desktop's viewer runs beside the program; a
// started program that has ended is reaped at the next call. When no
// program is named, the project's renderer (platform/layout/vev_render.h)
// writes the list as a PDF beside it (same name, extension ".pdf") and the
// log says where ("PDF <path> (<n> page(s))", with the skipped lines when
// there were any) or why not ("no PDF: ...").
//
// With a real window (window.h) and no program named, the viewer then shows
// the pages in a modal viewer sheet (vev_window_viewer.h) until the user
// closes it, and the printer shows a message naming the PDF.
#pragma once

// Shows the output-list file in the viewer. component is the position's
// stem (component identifier) and is only logged. Returns 1 when the call
// was handled (logged, and the program started or the PDF written), 0 when
// no file was given, the configured program could not be started or the PDF
// could not be written.
int Quick_VEV_View(const char *component, const char *file);

// Prints the output-list file; arguments and results as Quick_VEV_View.
int Quick_VEV_Print(const char *component, const char *file);
