// sheet_material_internal.h - state shared by the files of the material
// groups, wizards and grade items of the input-sheet kit (sheet_material.h).
#pragma once

// State ints handed to the builders (1 editable), and the links.
struct Sheet_Material_State {
    int concrete_choice; // concrete list, density and alpha rows
    int concrete_group;  // rows of the concrete group
    int e_modulus;       // E_cm row: -1 while E_cm follows f_ck, else the group's
    int steel_choice;
    int steel_group;
    int concrete_token;  // a link's hot spot stores the token's address
    int steel_token;     // into its target when clicked
    void *concrete_target;
    void *steel_target;
};
extern Sheet_Material_State SHEET_MATERIAL;

// Forgets the wizards' sheet records and saved copies (tests).
void _Sheet_Reset_Material_Wizards();
