// Export objects: their written form with and without class and note text,
// reading objects of known and unknown classes in a row, the end and header
// objects, section lines and the look-up; result records with their keys and
// value descriptors; frames and parameter sets of type-3 and type-4 objects.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "orvlib/orvexport.h"
#include "orvlib/orvexport_axes.h"
#include "orvlib/orvexport_result.h"
#include "tests/itools/text_stream.h"

namespace {

template <typename F> std::string Written(F write, int *result = nullptr)
{
    Text_Stream s("");
    int r = write(s.get());
    if (result)
        *result = r;
    std::rewind(s.get());
    return s.rest();
}

std::string Written_Object(const ORVExport_Object *object)
{
    int result = 0;
    std::string text = Written([&](FILE *f) { return Write_ORVExport_Obj(f, object); }, &result);
    EXPECT_EQ(result, 1);
    return text;
}

struct Object_Owner {
    ORVExport_Object *o;
    explicit Object_Owner(ORVExport_Object *object) : o(object) {}
    ~Object_Owner() { Free_ORVExport_Obj(o); }
};

ORVExportParam_Payload *Payload(const ORVExport_Object *object)
{
    return static_cast<ORVExportParam_Payload *>(object->payload);
}

} // namespace

TEST(ORVExport_Object, WrittenForms)
{
    Object_Owner plain(New_ORVExport_Obj(5, 0, 7, "A", 0, nullptr));
    ASSERT_NE(plain.o, nullptr);
    EXPECT_EQ(Written_Object(plain.o), "\n0x5 0 «A» 7 0\n0\n0 0 0\n");

    // Parameter class, flags 0, a note text: class word 1 + 268435456, the
    // note's block and end line, the flags, the object's end line.
    Object_Owner noted(New_ORVExport_Obj(5, 0, 7, "A", 1, nullptr));
    ASSERT_NE(noted.o, nullptr);
    ASSERT_EQ(Set_ORVExport_Text(noted.o, "N"), 1);
    const std::string text =
        "\n0x5 0 «A» 7 0\n268435457\n0 0 0\nTXB1\n«N»\n#OXP_OBJECT_EOC\n0\n\n#OXP_OBJECT_EOD\n";
    EXPECT_EQ(Written_Object(noted.o), text);

    Text_Stream s(text + "rest");
    Object_Owner back(Read_ORVExport_Obj(s.get()));
    ASSERT_NE(back.o, nullptr);
    EXPECT_EQ(back.o->header.type, 5);
    EXPECT_EQ(back.o->header.ID, 7);
    EXPECT_STREQ(back.o->header.name, "A");
    EXPECT_EQ(back.o->cls, &ORVExportParam_Class);
    ASSERT_NE(back.o->payload, nullptr);
    EXPECT_EQ(Payload(back.o)->flags, 0);
    EXPECT_STREQ(Get_ORVExport_Text(back.o), "N");
    EXPECT_EQ(s.rest(), "rest");

    // An empty note text leaves none.
    Set_ORVExport_Text(noted.o, "");
    EXPECT_EQ(Get_ORVExport_Text(noted.o), nullptr);
}

TEST(ORVExport_Object, PayloadValuesAndCommentTravel)
{
    Object_Owner o(New_ORVExport_Obj(3, 2, 12, "Schnitt", 1, nullptr));
    ASSERT_NE(o.o, nullptr);
    ORVParam_Header &h = o.o->header;
    Set_ORVParam_Comment(ORVParam_Copy_Text("zwei\nZeilen"), &h);
    Resize_ORVParam_Values(&o.o->values, 1, 1, 0);
    o.o->values.ints[0] = 4;
    o.o->values.doubles[0] = -0.75;
    ORVExportParam_Payload *p = Payload(o.o);
    p->flags = 1;
    Resize_ORVParam_Values(&p->values, 0, 1, 1);
    p->values.doubles[0] = 1.23456789;
    p->values.strings[0] = ORVParam_Copy_Text("Text");

    Text_Stream s(Written_Object(o.o));
    Object_Owner back(Read_ORVExport_Obj(s.get()));
    ASSERT_NE(back.o, nullptr);
    EXPECT_STREQ(back.o->header.comment, "zwei\nZeilen");
    EXPECT_EQ(Get_ORVParam_Int(&back.o->values, 0), 4);
    EXPECT_EQ(Get_ORVParam_Double(&back.o->values, 0), -0.75);
    ASSERT_NE(back.o->payload, nullptr);
    EXPECT_EQ(Payload(back.o)->flags, 1);
    EXPECT_EQ(Get_ORVParam_Double(&Payload(back.o)->values, 0), 1.23456789);
    EXPECT_STREQ(Get_ORVParam_String(&Payload(back.o)->values, 0), "Text");
    EXPECT_EQ(s.rest(), "");
}

TEST(ORVExport_Object, ObjectsInARow)
{
    // Class word 7 names no class: read without class, passed over to its
    // end line. A note text with class 0: no end line is searched, so the
    // next object is not swallowed. Then a plain object.
    Text_Stream s("\n0x5 0 «A» 7 0\n7\n0 0 0\n42 fremde Daten\n«x»\n\n#OXP_OBJECT_EOD\n"
                  "\n0x6 0 «B» 8 0\n268435456\n0 0 0\nTXB1\n«N»\n#OXP_OBJECT_EOC\n"
                  "\n0x7 0 «C» 9 0\n0\n1 0 0\n 5\n");
    Object_Owner a(Read_ORVExport_Obj(s.get()));
    Object_Owner b(Read_ORVExport_Obj(s.get()));
    Object_Owner c(Read_ORVExport_Obj(s.get()));
    ASSERT_NE(a.o, nullptr);
    ASSERT_NE(b.o, nullptr);
    ASSERT_NE(c.o, nullptr);
    EXPECT_EQ(a.o->cls, nullptr);
    EXPECT_EQ(a.o->payload, nullptr);
    EXPECT_STREQ(b.o->header.name, "B");
    EXPECT_STREQ(Get_ORVExport_Text(b.o), "N");
    EXPECT_EQ(b.o->cls, nullptr);
    EXPECT_STREQ(c.o->header.name, "C");
    EXPECT_EQ(Get_ORVParam_Int(&c.o->values, 0), 5);
    EXPECT_EQ(Read_ORVExport_Obj(s.get()), nullptr); // the end of the file

    // Damaged objects give null: no class word, damaged values.
    for (const char *bad : {"\n0x5 0 «A» 7 0\n", "\n0x5 0 «A» 7 0\n0\n-3 0 0\n"}) {
        Text_Stream d(bad);
        EXPECT_EQ(Read_ORVExport_Obj(d.get()), nullptr) << bad;
    }
    EXPECT_EQ(Read_ORVExport_Obj(nullptr), nullptr);
    Free_ORVExport_Obj(nullptr);
}

TEST(ORVExport_Object, EndAndHeaderObjects)
{
    EXPECT_EQ(Written([](FILE *f) { return Write_ORVExport_End(f, 4); }),
              "\n0x1 4 «End_Of_ORVExportBlock» -1 0\n0\n0 0 0\n");
    EXPECT_EQ(Written([](FILE *f) { return Write_ORVExport_End(f, 2); }),
              "\n0x1 2 «End_Of_ORVExportBlock» -1 0\n0\n0 0 0\n");

    setenv("CUROB_APPLICATION_NUMBER", "125", 1);
    setenv("CUROB_OBJECT_ID", "31", 1);
    setenv("CUROB_FILERNAME", "Filer", 1);
    setenv("CUROB_BASICNAME", "R001", 1);
    unsetenv("CUROB_SUFFIXNAME");
    setenv("CUROB_PROGRAMNAME", "k7-velta", 1);
    setenv("CUROB_PROGRAMSTRING", "Querschnitt", 1);
    setenv("CUROB_VERSIONSTRING", "Version 3/2021", 1);
    std::string text = Written([](FILE *f) { return Write_ORVExport_Header(f, nullptr); });
    EXPECT_EQ(text, "\n0x2 1 «ORVExportObject_Header» 0 0\n0\n3 0 6\n 1 125 31\n«Filer»\n«R001»\n«»\n"
                    "«k7-velta»\n«Querschnitt»\n«Version 3/2021»\n");
    for (const char *name : {"CUROB_APPLICATION_NUMBER", "CUROB_OBJECT_ID", "CUROB_FILERNAME",
                             "CUROB_BASICNAME", "CUROB_PROGRAMNAME", "CUROB_PROGRAMSTRING",
                             "CUROB_VERSIONSTRING"})
        unsetenv(name);

    Text_Stream s(text);
    Object_Owner back(Read_ORVExport_Header(s.get()));
    ASSERT_NE(back.o, nullptr);
    EXPECT_EQ(back.o->values.n_ints, 3);
    EXPECT_EQ(back.o->values.n_doubles, 0);
    EXPECT_EQ(back.o->values.n_strings, 6);
    EXPECT_EQ(back.o->values.ints[1], 125);
    EXPECT_STREQ(back.o->values.strings[5], "Version 3/2021");

    // Fewer entries are filled up to 3 ints and 6 strings; any other type
    // is no header.
    Text_Stream short_header("\n0x2 1 «H» 0 0\n0\n1 0 0\n 1\n");
    Object_Owner h(Read_ORVExport_Header(short_header.get()));
    ASSERT_NE(h.o, nullptr);
    EXPECT_EQ(h.o->values.n_ints, 3);
    EXPECT_EQ(h.o->values.n_strings, 6);
    Text_Stream other("\n0x5 1 «H» 0 0\n0\n0 0 0\n");
    EXPECT_EQ(Read_ORVExport_Header(other.get()), nullptr);
}

TEST(ORVExport_Object, SectionsAndLookUp)
{
    EXPECT_EQ(Written([](FILE *f) { return Write_ORVExport_Section(f, 3); }), "\n#OXP_OBJECTS\n");
    EXPECT_STREQ(ORVExport_Section_Name(1), "#OXP_HEADER");
    EXPECT_STREQ(ORVExport_Section_Name(2), "#OXP_EINWNCHW");
    EXPECT_STREQ(ORVExport_Section_Name(4), "#OXP_PARAM");
    EXPECT_STREQ(ORVExport_Section_Name(0), "#OXP_??????");
    EXPECT_STREQ(ORVExport_Section_Name(9), "#OXP_??????");
    Text_Stream s("\n#OXP_HEADER\nx\n#OXP_PARAM\ny\n");
    EXPECT_EQ(Find_ORVExport_Section(s.get(), 4, 0), 1);
    EXPECT_EQ(s.rest(), "y\n");
    EXPECT_EQ(Find_ORVExport_Section(s.get(), 1, 0), 0);
    EXPECT_EQ(Find_ORVExport_Section(s.get(), 1, 1), 1);

    Object_Owner a(New_ORVExport_Obj(2, 0, 4, "a", 0, nullptr));
    Object_Owner b(New_ORVExport_Obj(3, 0, 4, "b", 0, nullptr));
    Ptr_Array list{};
    Ptrarr_Set(&list, 0, a.o);
    Ptrarr_Set(&list, 1, b.o);
    const int key_b[2] = {4, 3}; // ID, type
    const int key_missing[2] = {5, 2};
    EXPECT_EQ(Find_ORVExportParam_Obj(key_b, &list), b.o);
    EXPECT_EQ(Find_ORVExport_Obj(2, 4, &list), a.o);
    testing::internal::CaptureStdout();
    EXPECT_EQ(Find_ORVExportParam_Obj(key_missing, &list), nullptr);
    EXPECT_EQ(Find_ORVExportParam_Obj(nullptr, &list), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Find_ORVExportParam_Obj: (type=2, ID=5) nicht gefunden\n");
    Ptrarr_Clear(&list);
}

TEST(ORVExport_Result, KeyLines)
{
    struct Case {
        const char *line;
        int result;
        int key[7];
        const char *rest;
    } cases[] = {
        {"1|2|3\nx", 1, {1, 2, 3, -1, -1, -1, -1}, "x"},
        {"1|2|3\r\nx", 1, {1, 2, 3, -1, -1, -1, -1}, "x"},
        {"1|2|3|4|5|6|7|8|9\nx", 1, {1, 2, 3, 4, 5, 6, 7}, "x"},
        {"1;2;3\n", 0, {1, -1, -1, -1, -1, -1, -1}, "2;3\n"},
        {"1||3\n", 0, {1, -1, -1, -1, -1, -1, -1}, "|3\n"},
    };
    for (const Case &c : cases) {
        Text_Stream s(c.line);
        int key[7];
        EXPECT_EQ(Read_ORVExport_Key(s.get(), key), c.result) << c.line;
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(key[i], c.key[i]) << c.line << " " << i;
        EXPECT_EQ(s.rest(), c.rest) << c.line;
    }
    const int key[7] = {1, 2, 3, 4, 5, 6, 7};
    EXPECT_EQ(Get_ORVExport_Key_Item(key, 6), 7);
    EXPECT_EQ(Get_ORVExport_Key_Item(key, 7), 0);
    const int pattern[7] = {-1, 2, -1, -1, -1, -1, 7};
    const int other[7] = {-1, 3, -1, -1, -1, -1, -1};
    EXPECT_EQ(Match_ORVExport_Key(key, pattern), 1);
    EXPECT_EQ(Match_ORVExport_Key(key, other), 0);
    EXPECT_EQ(Match_ORVExport_Key(key, nullptr), 1);
    EXPECT_EQ(Match_ORVExport_Key(nullptr, pattern), 0);
}

TEST(ORVExport_Result, WrittenAndFoundByPattern)
{
    ORVExport_Result *r = New_ORVExport_Result();
    ASSERT_NE(r, nullptr);
    r->key[0] = 1, r->key[1] = 2, r->key[2] = 5, r->key[6] = 3;
    Resize_ORVExport_Result(r, 0, 1, 0);
    r->values.doubles[0] = 2.5;
    const std::string five = Written([&](FILE *f) { return Write_ORVExport_Result(f, r); });
    EXPECT_EQ(five, "\n<OXP\n1|2|5|-1|-1|-1|3\n0 1 0\n 2.5\n");
    Delete_ORVExport_Result(r);

    // The record with third number 4 is passed over.
    Text_Stream s("\n<OXP\n1|2|4|-1|-1|-1|3\n0 1 0\n 9\n" + five + "\n<OXP\n7|7|5\n0 0 0\n");
    ORVExport_Result found;
    Init_ORVExport_Result(&found);
    const int pattern[7] = {-1, -1, 5, -1, -1, -1, -1};
    ASSERT_EQ(Read_ORVExport_Result(s.get(), pattern, &found), 1);
    EXPECT_EQ(found.key[2], 5);
    EXPECT_EQ(found.key[6], 3);
    EXPECT_EQ(Get_ORVExport_Result_Double(&found, 0), 2.5);
    ASSERT_EQ(Read_ORVExport_Result(s.get(), pattern, &found), 1); // the next one
    EXPECT_EQ(found.key[0], 7);
    EXPECT_EQ(Read_ORVExport_Result(s.get(), pattern, &found), 0); // no more
    Clear_ORVExport_Result(&found);
}

TEST(ORVExport_Result, DoublesByDescriptorKeys)
{
    ORVExport_Result r;
    Init_ORVExport_Result(&r);
    r.key[6] = 3;
    Resize_ORVExport_Result(&r, 1, 13, 0);
    r.values.ints[0] = 17;
    for (int i = 0; i < 13; ++i)
        r.values.doubles[i] = i;
    // Type 3 (end side): key 18 "APr" at position 6, key 24 "kmod" at 12; a
    // start-side key 2 is not in the table.
    const int keys[3] = {18, 24, 2};
    double out[3] = {-1, -1, -1};
    ASSERT_EQ(Get_ORVExport_Result_Doubles(&r, keys, 3, out), 1);
    EXPECT_EQ(out[0], 6.0);
    EXPECT_EQ(out[1], 12.0);
    EXPECT_EQ(out[2], 0.0);
    EXPECT_STREQ(Find_ORVExport_Descriptor(ORVExport_Result_Descriptors(&r), 18)->name, "APr");
    EXPECT_EQ(Get_ORVExport_Result_Kmod(&r), 12.0);
    EXPECT_EQ(Get_ORVExport_Result_Number(&r), 17);
    // Type 0 (start side): key 8 "V" with the font's 0xD3 at position 8.
    r.key[6] = 0;
    const ORVExport_Value_Descriptor *v = Find_ORVExport_Descriptor(ORVExport_Result_Descriptors(&r), 8);
    ASSERT_NE(v, nullptr);
    EXPECT_STREQ(v->name, "V\xD3");
    EXPECT_EQ(Find_ORVExport_Descriptor_Index(ORVExport_Result_Descriptors(&r), 8), 8);
    EXPECT_EQ(Get_ORVExport_Result_Kmod(&r), 0.0);
    // Without keys: doubles in order.
    ASSERT_EQ(Get_ORVExport_Result_Doubles(&r, nullptr, 2, out), 1);
    EXPECT_EQ(out[1], 1.0);
    // A type outside 0 to 3 has no table.
    r.key[6] = 7;
    EXPECT_EQ(Get_ORVExport_Result_Doubles(&r, keys, 3, out), 0);
    EXPECT_EQ(out[0], 0.0);
    EXPECT_EQ(Get_ORVExport_Result_Doubles(nullptr, keys, 3, out), 0);
    Clear_ORVExport_Result(&r);
}

TEST(ORVExport_Axes, FramesOfTypesThreeAndFour)
{
    Object_Owner o(New_ORVExport_Obj(3, 0, 1, "S", 1, nullptr));
    Resize_ORVParam_Values(&o.o->values, 3, 14, 0);
    double *d = o.o->values.doubles;
    d[1] = 1.0, d[2] = 2.0, d[3] = 3.0;
    // Axes in doubles 4 to 12: x (0, 1, 0), y (-1, 0, 0), z (0, 0, 1).
    const double axes[9] = {0, 1, 0, -1, 0, 0, 0, 0, 1};
    for (int i = 0; i < 9; ++i)
        d[4 + i] = axes[i];
    d[13] = M_PI / 6.0;
    double f[12];

    // Mode 2 with 30 degrees: cos 30 = 0.8660254, sin 30 = 0.5.
    ASSERT_EQ(Get_ORVExport_Axes(o.o, f, 2, 0), 1);
    const double mode2[12] = {1, 2, 3, 1, 0, 0, 0, 0.8660254037844386, 0.5, 0, -0.5, 0.8660254037844386};
    for (int i = 0; i < 12; ++i)
        EXPECT_NEAR(f[i], mode2[i], 1e-12) << i;
    // Mode 2 with angle 0: the identity at the origin.
    d[13] = 0.0;
    Get_ORVExport_Axes(o.o, f, 2, 0);
    const double identity[12] = {1, 2, 3, 1, 0, 0, 0, 1, 0, 0, 0, 1};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(f[i], identity[i]) << i;
    // Mode 0: the stored axes; transposed, the off-diagonal pairs swap.
    Get_ORVExport_Axes(o.o, f, 0, 1);
    const double transposed[12] = {1, 2, 3, 0, -1, 0, 1, 0, 0, 0, 0, 1};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(f[i], transposed[i]) << i;
    // Mode 1 with 90 degrees turns (y, z) of each axis: x (0, 1, 0) becomes
    // (0, 0, 1), z (0, 0, 1) becomes (0, -1, 0).
    d[13] = M_PI / 2.0;
    Get_ORVExport_Axes(o.o, f, 1, 0);
    const double mode1[12] = {1, 2, 3, 0, 0, 1, -1, 0, 0, 0, -1, 0};
    for (int i = 0; i < 12; ++i)
        EXPECT_NEAR(f[i], mode1[i], 1e-15) << i;

    // Type 4: doubles 0 to 11 as they stand.
    o.o->header.type = 4;
    for (int i = 0; i < 12; ++i)
        d[i] = 10.0 + i;
    Get_ORVExport_Axes(o.o, f, 2, 0);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(f[i], 10.0 + i) << i;
    // Other types and no object: the identity at 0.
    o.o->header.type = 5;
    Get_ORVExport_Axes(o.o, f, 0, 0);
    EXPECT_EQ(f[0], 0.0);
    EXPECT_EQ(f[3], 1.0);
    EXPECT_EQ(Get_ORVExport_Axes(nullptr, f, 0, 0), 0);
    EXPECT_EQ(f[11], 1.0);
}

TEST(ORVExport_Axes, ParameterSetsAndValueEntries)
{
    Object_Owner o(New_ORVExport_Obj(3, 0, 1, "S", 1, nullptr));
    ORVExport_Param_Set set{};
    EXPECT_EQ(Get_ORVExport_Param_Set(o.o, &set), 1); // flags bit 0 not set
    EXPECT_EQ(set.ints[0], 0);
    EXPECT_STREQ(set.text, "");

    ORVExport_Param_Set in{{1, 2, 3, 4, 5}, {0.5, 1.5, 2.5, 3.5, 4.5, 5.5, 6.5, 7.5}, "Satz"};
    ASSERT_EQ(Set_ORVExport_Param_Set(o.o, &in), 1);
    ASSERT_EQ(Get_ORVExport_Param_Set(o.o, &set), 1);
    EXPECT_EQ(set.ints[4], 5);
    EXPECT_EQ(set.doubles[7], 7.5);
    EXPECT_STREQ(set.text, "Satz");

    // Cleared: the bit goes, the set reads empty.
    ASSERT_EQ(Set_ORVExport_Param_Set(o.o, nullptr), 1);
    EXPECT_EQ(Payload(o.o)->flags & 1, 0);
    EXPECT_EQ(Get_ORVParam_Int(&Payload(o.o)->values, 4), 0);
    EXPECT_EQ(Get_ORVParam_String(&Payload(o.o)->values, 0), nullptr);
    Get_ORVExport_Param_Set(o.o, &set);
    EXPECT_EQ(set.ints[4], 0);

    // Only type-3 objects of the parameter class take a set; an object
    // without payload gives none.
    Object_Owner plain(New_ORVExport_Obj(3, 0, 1, "P", 0, nullptr));
    EXPECT_EQ(Set_ORVExport_Param_Set(plain.o, &in), 0);
    EXPECT_EQ(Get_ORVExport_Param_Set(plain.o, &set), 0);

    // Entries of the object's own values, by type.
    Resize_ORVParam_Values(&o.o->values, 3, 1, 1);
    o.o->values.ints[2] = 44;
    o.o->values.doubles[0] = 0.25;
    o.o->values.strings[0] = ORVParam_Copy_Text("s");
    EXPECT_EQ(Get_ORVExport_Obj_Int(o.o, 3, 2), 44);
    EXPECT_EQ(Get_ORVExport_Obj_Int(o.o, 4, 2), 0);
    EXPECT_EQ(Get_ORVExport_Obj_Double(o.o, 3, 0), 0.25);
    EXPECT_STREQ(Get_ORVExport_Obj_String(o.o, 3, 0), "s");
    EXPECT_STREQ(Get_ORVExport_Obj_String(o.o, 2, 0), "");
    EXPECT_EQ(Get_ORVExport_Obj_Number(o.o), 44);
    Resize_ORVParam_Values(&plain.o->values, 3, 0, 0);
    plain.o->values.ints[2] = 8;
    EXPECT_EQ(Get_ORVExport_Obj_Number(plain.o), 8);
    EXPECT_EQ(Get_ORVExport_Obj_Int(plain.o, 3, 2), 0); // no payload
}
