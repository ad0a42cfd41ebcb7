// input_settle.cpp - the rules of an edit applied at the read of an input
// file (input_settle.h).
#include "frame/input_settle.h"

#include <vector>

#include "beton_ec2/querschnitt/model_input_file.h"
#include "beton_ec2/querschnitt/read_corrections.h"
#include "frame/design_force_takeover.h"
#include "pages/coord_table.h"
#include "pages/form_transfer.h"
#include "pages/material_limits.h"
#include "pages/page_field_ranges.h"

void Settle_Read_Input(Section_Model *m)
{
    if (!m)
        return;
    // The file's own values, as its tokens read (none where the model was
    // not read from a file).
    const std::vector<Input_Logged_Value> as_read = Model_Read_File_Values(m);
    // The steps of an edit of the page area (main_loop.cpp), from the form
    // as the window fills it after the read; no page says anything.
    FORM_FILLED = 0;
    Form_Reset_Once_Only_Values();
    Model_To_Form(m);
    // The general page's table, built from the model as read and stored
    // back with the form (the polygon's nodes numbered in its order).
    Coord_Table_Settle(m);
    Form_To_Model(m);
    Take_Over_Design_Forces(m, 0);
    Model_To_Form(m);
    Normalise_Input(m);
    Form_To_Model(m);
    // The limits the pages hold when a material is chosen: a free steel's
    // eps_uk and a given lim k_x within what the materials take, as the
    // window holds them after a choice of a steel, a concrete or the annex.
    Bring_Material_Limits_Into_Range(m, nullptr);
    Read_Corrections_Note(m, as_read, m, Page_Field_Label);
    FORM_FILLED = 0;
    Form_Reset_Once_Only_Values();
}
