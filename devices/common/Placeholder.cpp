// What device windows share is collected in this library.
