// Placeholder so that a core folder without sources still makes a library.
