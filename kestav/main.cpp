// KESTAV: social relations analysis of round-robin designs.
int main() { return 0; }
