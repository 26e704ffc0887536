#pragma once

constexpr int Fehler_Division_Durch_Null = 255;
