// family_settings.h - the material part of a section record of the family's
// older concrete programs (their Material_Set) carried over into the
// position's section model when such a record is imported: design code,
// design situation and partial safety factors, exposure, service law,
// concrete with its creep and shrinkage inputs, the two steels, the modular
// ratio and the net-section switches of the safety and strain checks.
#pragma once

#include <string>
#include <vector>

struct Material_Set;
struct Section_Model;

// Converts the first concrete entry and the first two steel entries of the
// older set into the model:
//  - code 21 ("EC 2 Betonbrücken") for new codes 1 with the EC2 flag 0 and
//    the EC2 bridge flag 1, else 4; the safety factors take the same code
//    and follow the annex (standard values 1);
//  - factor kind 0: situation 0 (annex slot 0); 1: situation 2, the
//    accidental slot 3; any other kind: situation 3 "frei" with the set's
//    gamma_c and gamma_s for all three kinds of verification (standard
//    values 0); then the annex factors of the slot are loaded. A set of
//    DIN 1045 (7.88) (new codes 0) carries no material factors of its own
//    (gamma_c = gamma_s = 1.0, the safety lies in the global factor on the
//    loads): its "benutzerdefiniert" kind comes in as situation 0 with the
//    annex factors;
//  - option 1 is the corrosion class of both faces, option 2 the
//    net-section switch of the safety and strain checks;
//  - the concrete class: 30 ("frei") the model's free class; a lightweight
//    class above 4 the model's lightweight numbering (+ 15); density of
//    normal-weight concrete 2200 kg/m3 whatever the entry holds;
//  - an Austrian class (catalogue 20 to 29, ÖNORM B 4700, always
//    normal-weight) is the EN 1992-1-1 class (C12/15 ... C100/115) of the
//    largest f_ck not above the entry's, or, below C12/15, a free concrete
//    with the entry's values (the model's 20 to 32 are lightweight classes);
//  - a free steel (13) the model's free steel; Austrian steels (11, 12) keep
//    their index and the model treats them as entered values.
// Creep and shrinkage inputs: the entry's switches and values (humidity,
// perimeter, h0, t0, phi_eff); h0 below 0.001 makes the perimeter the
// drying input. Result: the set's option 2; 0 (nothing changed) for a null
// argument or a set without a concrete or a steel entry.
// notes (may be null) receives one line for the import's box per material
// that comes in as another one: an Austrian concrete as its EN class or as
// a free concrete, an Austrian steel as a free steel, the situation
// "benutzerdefiniert" of DIN 1045 (7.88) as "Grundkombination".
int Convert_Family_Settings(const Material_Set *set, Section_Model *model, std::vector<std::string> *notes = nullptr);
