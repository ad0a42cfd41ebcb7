// model_field_words.h - which entry of the model a value of the input file
// is, and a value in the words the pages show it in, for the notes that name
// values of the file (read_corrections.h): the face of a steel or of a bar
// layer as page 1 names it, the table of the reinforcement choice as page 9
// heads it, the group, the point of a polygon list; a steel by its name.
#pragma once

#include <string>

struct Section_Model;

// The words that tell which entry of field `name` the value stored at `at`
// (a place inside `model`) is, as the pages name it, with a leading blank:
// " unten" or " oben" (a steel of a uniaxial section, a face; " außen" and
// " innen" on a circle), " unten, Lage 2" (a bar layer of the face),
// " Gurtplatte oben" (a table of the reinforcement choice), " 3" (a
// reinforcement group), " Umriss, Punkt 4" (a polygon list). "" for a field
// of one value, for the one steel of a section that has one, and for a
// place outside the model.
std::string Model_Field_Entry_Words(const Section_Model &model, const char *name, const void *at);

// A value of field `name` in the words the pages show it in: a steel
// ("steel_index", "shear_steel", "fatigue_shear_steel") by its name
// ("B500B", "frei", "wie Biegebew."), the design code by its list entry
// ("EC 2 Hochbau", "EC 2 Betonbrücken"); any other value as its token
// reads, a real without the writer's trailing zeros ("1.200000" as "1.2",
// "33.000000" as "33"). The token is as the writer writes it ("%d", "%lf").
std::string Model_Field_Value_Words(const char *name, const std::string &token);
