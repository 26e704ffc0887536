#pragma once

class TForm1;
class TForm2;

// The two windows; every page that reaches the other window goes through these.
extern TForm1* Form1;
extern TForm2* Form2;
