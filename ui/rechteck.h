#pragma once

// A rectangle whose right and bottom edges lie outside it.
struct Rechteck {
    int Links = 0;
    int Oben = 0;
    int Rechts = 0;
    int Unten = 0;
};
