// model_input_layout.h - the fixed order of the numbers of the input file,
// written once and used by both the writer and the reader, so that the two
// cannot drift apart. Each transfer either writes a value with its format
// (" %d", " %lf") or reads it back with formatted input; constants the
// writer puts in place of a field are written as 0 and read and discarded.
//
// Only Model_Write and Model_Read (model_input_file.h) use this; tests use it
// to check single fields.
#pragma once

#include <cstdio>

struct Section_Model;

#define MODEL_FILE_VERSION 6 // current format version of the input file

struct Model_Io {
    FILE *stream; // open text stream
    int writing;  // 1 write the model, 0 read it
    int version;  // format version read or written (Model_Write: MODEL_FILE_VERSION)
    int failed;   // set by the first failed transfer; later transfers do nothing
    int unchecked; // reading: 1 takes any finite value and any int whatever the
                   // field's range (tests of the order with distinct values);
                   // 0, as Model_Read reads, refuses values outside the ranges
};

// Transfers the numbers after the version line up to the free diameters of
// the reinforcement choice (links, torsion and flange bars), in file order.
// Every value is read by the input file's checked reader
// (beton_ec2/input_token_reader.h) with its field's range
// (input_field_rules.h): a refused value fails the transfer and leaves its
// place in INPUT_REFUSAL.
// Fields newer than io->version are neither written nor read: an older file
// leaves them as the model holds them (some take the documented defaults of
// older files), and writing an older version leaves them out. Counts read from the file (openings, bar and line groups,
// reinforcement groups) beyond the model's capacities fail the transfer
// before anything is stored past them. Result: 0 done, 1 failed (io->failed
// set).
int Model_Transfer_Fields(Model_Io *io, Section_Model *model);
