// implemented by theme
