// The game's entry point: filled in when the shell lands.
int main() { return 0; }
