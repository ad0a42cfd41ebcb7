// service_failure_text.cpp - the list's words for a service check's
// failure on its given reinforcement (contract in service_failure_text.h).
#include "beton_ec2/querschnitt/service_failure_text.h"

#include "beton_ec2/querschnitt/calc_125_service_output.h"
#include "stbnch/service_failure.h"

const char *Service_Failure_Text(int failure)
{
    switch (failure) {
    case SERVICE_FAILURE_STEEL_YIELDS: return STEEL_YIELDS_TEXT;
    case SERVICE_FAILURE_NO_EQUILIBRIUM: return "kein Gleichgewicht im gerissenen Zustand";
    default: return nullptr;
    }
}
