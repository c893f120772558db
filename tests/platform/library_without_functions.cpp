// A shared library that defines nothing: named libpng16.so.16 it stands for
// a libpng that loads but lacks the functions the image file calls.
