// list_backup.h - the output list on disk belongs to the input file on disk.
//
// "Vorschau", "drucken", the plan editor and the single-combination output
// write the list (stem + "_%02d.VEV", and the viewer the PDF beside it) and
// with it the plot file of the section drawing (PLOT_FILE_NAME) of the edit
// being made, before the input file is saved. These three files as they
// were at the start of the interactive run are therefore kept in memory and
// put back when the run ends without saving (the end dialog or the
// desktop's close request) or when saving the input file fails. (The
// temperature store is staged with the input file instead:
// beton_ec2/querschnitt/temperature_store.h.)
#pragma once

// Keeps the list, the PDF beside it and the plot file as they are now: their bytes, or that
// there is none. A path that cannot be read as a file (a folder, no right to
// read) is left alone by Restore_Output_List.
void Keep_Output_List();

// Puts the kept list, PDF and plot file back, all of them or none: each
// file whose name does not hold what was kept is written again whole into
// a new file beside it (a file that did not exist is to be removed); only
// when all are written are they put in place together, the list last
// (itools/file_replace_group.h). A file that cannot be written leaves every
// name as it is; a rename that fails after others were made gives those
// the files of the edit again. A name that is now a link or a folder is
// left alone (itools/file_replace.h). When not every file went back, the
// user is told which went back and which stay those of the edit, and why
// (standard error, the log and, outside refresh mode, a message box).
// Nothing before Keep_Output_List or after Forget_Output_List. Result: 0
// every file is as kept; 1 none of those to put back went back; 2 only
// some did (their earlier state could not be made again either).
int Restore_Output_List();

// Forgets the kept files (after the input file was saved with its list).
void Forget_Output_List();
