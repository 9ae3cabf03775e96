// The shared precompiled header of the test and benchmark programs is made
// for this file.
