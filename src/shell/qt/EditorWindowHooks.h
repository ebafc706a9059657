// What the melody editor's actions (notation/qt/MelodyEditorActions.h) get of the main window:
// the tempo and the preview from the Melody Preview panel, the melody's name from the collection
// panel, and the file dialogs, owned by the window and starting in the user's documents.
#pragma once

#include "notation/qt/TuneFileActions.h"

class CollectionPanel;
class PreviewPanel;
class QWidget;

EditorWindowHooks MakeEditorWindowHooks(QWidget& window, PreviewPanel& preview,
                                        CollectionPanel& collection);
