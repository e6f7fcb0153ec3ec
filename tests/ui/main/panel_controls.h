#pragma once

// The main window's controls that each calculator shows, and those every one of them shows, as a user sees them.
#include <QStringList>

inline const QStringList kAlwaysShown = {"Frame2",  "Option1", "Option2", "Option9",
                                         "themode", "Label33", "Label32", "Image1"};
inline const QStringList kHoursGroup = {"Text1", "Label1", "Label2", "Label3", "Label4", "Label5", "calhours"};
inline const QStringList kLevelGroup = {"Frame1",  "Option3", "Option4", "Option5", "Option6",
                                        "Option7", "Option8", "Text3",   "Text4",   "Label6",
                                        "Label7",  "Label8",  "Label9",  "Label10", "Label11"};
inline const QStringList kSpeciesGroup = {"List7",   "List8",   "List9",   "List10",  "List11",  "List12",
                                          "Label14", "Label15", "Label16", "Label17", "Label18", "Label19"};
inline const QStringList kHatchGroup = {"List13", "Label12", "Label20", "Label21", "Label22", "Label23", "Label24"};
