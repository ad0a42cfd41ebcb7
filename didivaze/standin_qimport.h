// standin_qimport.h - INCOMPLETE stand-in for the availability check of the
// cross-section import: it answers a switch instead of checking that the
// import is enabled and the sibling cross-section program K7-VANT is
// installed.
#pragma once

// The switch answered by Qimport_Available (0 at start).
extern int QIMPORT_AVAILABLE_STANDIN;

// Non-zero when the cross-section import can be used.
int Qimport_Available();
