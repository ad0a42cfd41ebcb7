// list_backup_store.h - the files of the start kept on disk (list_backup.h),
// so that a start after a kill or a crash of the window can put them back.
//
// One file beside the output list, the list's name with its last character
// made '~' (stem + "_03.VE~" for "_03.VEV"), holds the input file as it was
// at the start and the list, its PDF, the plot file and the export file as
// they were then (each its bytes, that there was none, or that it is not to
// be put back).
// It is written whole into a fresh file beside its name, brought to the
// disk and renamed into place at once (itools/file_replace.h): it is there
// complete or not at all, and a link at its name is never written through.
//
// Form: "K7-VELTA kept files 2\n", then per file "<state> <size>\n", its
// bytes and "\n", then "end\n". A store of the first form ("... files 1",
// without the export file) is read too, its export file as not to be put
// back.
#pragma once

#include <string>

// One kept file: state 0 not to be put back (nothing kept, or it could not
// be read), 1 there was no such file, 2 the file held bytes.
struct Kept_Bytes {
    int state = 0;
    std::string bytes;
};

// The input file, the list, its PDF, the plot file and the export file, in
// this order.
const int KEPT_STORE_FILES = 5;

// The store's name for the list at list_path: the list's name with its last
// character made '~'; "" for an empty name.
std::string Kept_Store_Name(const std::string &list_path);

// Writes the store at name. 0 written (and on the disk); otherwise the
// errno value, and an earlier store at name stays as it was.
int Kept_Store_Write(const std::string &name, const Kept_Bytes files[KEPT_STORE_FILES]);

// Reads the store at name, a regular file (a link is not followed, the
// file opened is the one judged). 0 read; ENOENT none there; ELOOP, EISDIR
// or EEXIST a link, a folder or another thing than a file at the name (no
// store); EBADMSG a file that is no whole store (damaged; files then
// undefined); otherwise the errno value of the read.
int Kept_Store_Read(const std::string &name, Kept_Bytes files[KEPT_STORE_FILES]);

// Removes the store at name when it is a regular file (a link or a folder
// of that name is left alone).
void Kept_Store_Remove(const std::string &name);
