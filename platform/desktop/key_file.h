// key_file.h - the desktop's key files: small binary blocks that a program
// keeps for its object, each addressed by two integer keys and a key name.
//
// Here a key is one file in the current object's private data folder
// (CurOb_Privat_Datapath): "KEY_<key 1>_<key 2>_<name in hexadecimal>.blk".
// The name is stored in hexadecimal, so any bytes (also line ends, as in the
// backup name "\n\r\t") make a valid file name that cannot leave the folder.
// Without a private data folder every call fails. The meaning of the two
// integer keys is the caller's; they are passed through.
//
// Results: 0 done and -1 failed, except where a call says otherwise.
#pragma once

// 1 when the key exists, 0 when it does not, -1 without a private folder or
// for a null name.
int ORVKeyFileSearch(int key_1, int key_2, const char *name);

// Reads the key's block into buffer, at most size bytes. Result: the number
// of bytes read (the block's length when it fits), -1 for a missing key, a
// read error, a null buffer or a negative size.
int ORVKeyFileRead(int key_1, int key_2, const char *name, void *buffer, int size);

// Makes the key with an empty block. -1 when it exists already or cannot be
// made.
int ORVKeyFileNew(int key_1, int key_2, const char *name);

// Replaces the block of an existing key by size bytes of data. The bytes go
// to a new file beside the key, which replaces it only when it was written
// completely: a failed write leaves the key's block as it was. -1 for a
// missing key, a failed write, null data or a negative size.
int ORVKeyFileWrite(int key_1, int key_2, const char *name, const void *data, int size);

// Gives the key the name new_name. -1 when it is missing or a key of the new
// name exists already.
int ORVKeyFileRename(int key_1, int key_2, const char *name, const char *new_name);

// Removes the key. -1 when it is missing or cannot be removed.
int ORVKeyFileDelete(int key_1, int key_2, const char *name);

// Fault injection for tests: the next n calls of ORVKeyFileWrite fail (after
// writing half of the block into the new file, which is then removed); n 0
// switches it off.
void Platform_Key_File_Fail_Writes(int n);
