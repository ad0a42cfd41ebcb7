// service_failure_text.h - the list's words for why a service check without
// raising failed on the reinforcement it was given (stbnch/service_failure.h):
// the chapter writes them as a red line beside its error line, the transfer
// records them as the check's exceedance, so that the result and the
// verdict of the run name the reason at every detail level.
#pragma once

// The reason of failure `failure` (a Service_Failure): the steel yields
// (STEEL_YIELDS_TEXT of calc_125_service_output.h), or "kein Gleichgewicht
// im gerissenen Zustand"; null for none and for a water-tightness zone too
// shallow, which its chapter states with the depths compared.
const char *Service_Failure_Text(int failure);
