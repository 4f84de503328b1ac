"""Generators for every Deep Fin picture: SVG built from shape code, rendered by rsvg-convert."""
