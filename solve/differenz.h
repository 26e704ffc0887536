#pragma once

#include "engine/formel.h" // Fehler_Division_Durch_Null, the mark of a pole in Formel::Fehler
