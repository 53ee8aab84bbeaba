#include "config/tables/TutorialTables.h"

// The tutorial tables parse nothing while loading: their classes are all in the header.
