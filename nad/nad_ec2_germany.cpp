// nad_ec2_germany.cpp - the EN 1992 part of the shipped set "Deutschland",
// read once from its file and handed out as a copy.
#include "nad/nad_ec2.h"

#include "nad/nad_file.h"

static Nad_Set *GERMAN_SET = nullptr;
static Nad_Set GERMAN_STORAGE;

void Nad_Ec2_Germany(Nad_Ec2_Params *block)
{
    if (!GERMAN_SET) {
        GERMAN_SET = &GERMAN_STORAGE;
        // Only the EN 1992 part is handed out: it starts recommended.
        GERMAN_SET->flag_index = GERMAN_SET->user_defined = GERMAN_SET->base_number = -1;
        Nad_Ec2_Recommended(&GERMAN_SET->ec2);
        // A file that does not read whole leaves the recommended values,
        // never a mixture of its values and others.
        Nad_File_Fault fault;
        Nad_File_Load(0, "Deutschland", GERMAN_SET, &fault);
        if (fault.state != NAD_FILE_READ)
            Nad_Ec2_Recommended(&GERMAN_SET->ec2);
    }
    if (block)
        Nad_Ec2_Copy_Values(block, &GERMAN_SET->ec2);
}

void Nad_Ec2_Germany_Forget() { GERMAN_SET = nullptr; }
