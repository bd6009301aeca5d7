// The serial service windows are collected in this library.
