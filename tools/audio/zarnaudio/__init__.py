"""Renders and checks Zarn's sound bank: effect recipes and scores under assets/Audio/Sources/ become the Ogg
clips under assets/Audio/Clips/ that the game plays."""
